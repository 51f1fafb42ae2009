/*
 * Answers a screen reader's questions about a line edit, and carries out its edits, directly on
 * the live box; nothing is cached between calls. Questions about the text start from the shown
 * text, not the box's own, so that a masked box gives out its mask. Questions about the text
 * around an offset cut that shown text into pieces, find the piece holding the offset, step to a
 * neighbour if asked, and return its text with its bounds. Edits go the other way, through the
 * box's selection and caret, after a check that the box is not read-only.
 */
#include "platform/ui/accessible_text_box.h"

#include "platform/ui/secret_text_events.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace platform::ui {

namespace {

// Each piece runs to the start of the next and the last to the end of the text, so there are no
// gaps: starts 0 and 4 with length 7 give [0, 4) and [4, 7).
QList<std::pair<int, int>> PiecesFrom(const QList<int>& starts, int length) {
    QList<std::pair<int, int>> pieces;
    for (qsizetype i = 0; i < starts.size(); ++i)
        pieces.append({starts[i], i + 1 < starts.size() ? starts[i + 1] : length});
    return pieces;
}

// Where the items (characters, words, sentences) of the text begin; text before the first
// word belongs to the first piece, the blanks after a word to the word.
QList<int> ItemStarts(const QString& text, QTextBoundaryFinder::BoundaryType type) {
    // 0 is a start whatever the finder says, so that the first offsets always have a piece.
    QList<int> starts{0};
    QTextBoundaryFinder finder(type, text);
    const int length = static_cast<int>(text.size());
    // The finder gives -1 when no boundary is left. The boundary at the very end is left out, as
    // it would add an empty piece.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length; at = finder.toNextBoundary()) {
        // The word finder stops at the end of a word too: in "one two" it stops at 3 and 4, and
        // only 4 starts an item, so the blank stays with "one". A grapheme boundary in the text
        // always starts the next character.
        const bool startsItem = type == QTextBoundaryFinder::Grapheme ||
                                finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
        if (startsItem)
            starts.append(static_cast<int>(at));
    }
    return starts;
}

// The index of the piece that holds the offset; the end of the text is the last piece but
// for characters, where it is past them all.
qsizetype PieceIndexAt(const QList<std::pair<int, int>>& pieces, int offset, int length,
                       QAccessible::TextBoundaryType type) {
    // For an empty text there are no pieces, and this gives 0 or -1; PieceText takes either as no
    // piece.
    if (offset >= length)
        return type == QAccessible::CharBoundary ? pieces.size() : pieces.size() - 1;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (offset < pieces[i].second)
            return i;
    return pieces.size();
}

QString PieceText(const QString& text, const QList<std::pair<int, int>>& pieces, qsizetype index, int fallback,
                  int* startOffset, int* endOffset) {
    // A step before the first piece or past the last lands here; both offsets are still set, so
    // the caller never reads them unset.
    if (index < 0 || index >= pieces.size()) {
        *startOffset = *endOffset = fallback;
        return QString();
    }
    *startOffset = pieces[index].first;
    *endOffset = pieces[index].second;
    return text.mid(*startOffset, *endOffset - *startOffset);
}

}  // namespace

QList<std::pair<int, int>> TextPieces(const QString& text, QAccessible::TextBoundaryType boundaryType) {
    const int length = static_cast<int>(text.size());
    // Without this an empty text would yield one empty piece, [0, 0), from the start at 0.
    if (length == 0)
        return {};
    switch (boundaryType) {
    case QAccessible::CharBoundary: return PiecesFrom(ItemStarts(text, QTextBoundaryFinder::Grapheme), length);
    case QAccessible::WordBoundary: return PiecesFrom(ItemStarts(text, QTextBoundaryFinder::Word), length);
    case QAccessible::SentenceBoundary: return PiecesFrom(ItemStarts(text, QTextBoundaryFinder::Sentence), length);
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary: break;
    }
    // A one-line box is a single line and paragraph, so these types take the whole text as one
    // piece.
    return {{0, length}};
}

AccessibleTextBox::AccessibleTextBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

// The cast holds because the constructor takes nothing but a QLineEdit.
QLineEdit* AccessibleTextBox::box() const { return static_cast<QLineEdit*>(widget()); }

QString AccessibleTextBox::ShownText() const {
    return TextToTell(*box(), box()->text());
}

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type) {
    // The cast to the exact base comes before the pointer turns into void*: with several bases
    // each lies at its own address, and the caller casts straight back to the interface it asked
    // for.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTextBox::text(QAccessible::Text which) const {
    if (which == QAccessible::Value)
        return ShownText();
    return QAccessibleWidget::text(which);
}

void AccessibleTextBox::setText(QAccessible::Text which, const QString& text) {
    // QLineEdit's read-only mode stops the user's typing but not a call to setText(), so it is
    // checked here.
    if (which == QAccessible::Value && !box()->isReadOnly())
        box()->setText(text);
    else
        QAccessibleWidget::setText(which, text);
}

QAccessible::State AccessibleTextBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    // Any echo mode but the normal one counts as a password box, including those that show nothing
    // or show text only during editing.
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    // A line edit has at most one selection, so 0 is the only valid index; otherwise the range is
    // empty, at 0.
    if (selectionIndex != 0 || !box()->hasSelectedText()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int AccessibleTextBox::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

void AccessibleTextBox::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleTextBox::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        box()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit wants a start and a length, not an end: offsets 4 and 7 become start 4, length 3.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::cursorPosition() const { return box()->cursorPosition(); }

void AccessibleTextBox::setCursorPosition(int position) { box()->setCursorPosition(position); }

QString AccessibleTextBox::text(int startOffset, int endOffset) const {
    const QString shown = ShownText();
    // A negative end, or one past the text, means the end of the text: for "one two", 4 and -1
    // give "two".
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = static_cast<int>(shown.size());
    if (startOffset < 0 || startOffset > endOffset)
        return QString();
    return shown.mid(startOffset, endOffset - startOffset);
}

// The piece at the offset (`step` 0), or the one before (-1) or after (+1) it; where there is
// none, the empty text at the start or at the end.
QString AccessibleTextBox::PieceNear(int offset, QAccessible::TextBoundaryType boundaryType, int step,
                                     int* startOffset, int* endOffset) const {
    // An offset of -2 stands for the caret. It must be replaced before the clamping below, which
    // would turn it into 0.
    if (offset == -2)
        offset = cursorPosition();
    const QString shown = ShownText();
    const int length = static_cast<int>(shown.size());
    const auto pieces = TextPieces(shown, boundaryType);
    const qsizetype at = PieceIndexAt(pieces, qBound(0, offset, length), length, boundaryType);
    // In "one two" by words, offset 5 is in piece 1: step -1 gives "one " at [0, 4), and step +1
    // finds no piece and gives the empty text at 7. By characters, offset 7 is past every piece,
    // so step 0 is empty and step -1 gives the last "o".
    return PieceText(shown, pieces, at + step, step < 0 ? 0 : length, startOffset, endOffset);
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const {
    return PieceNear(offset, boundaryType, -1, startOffset, endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const {
    return PieceNear(offset, boundaryType, +1, startOffset, endOffset);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                        int* endOffset) const {
    return PieceNear(offset, boundaryType, 0, startOffset, endOffset);
}

int AccessibleTextBox::characterCount() const { return static_cast<int>(ShownText().size()); }

// Measured from the caret, whose place the box knows however far its text is scrolled.
QRect AccessibleTextBox::characterRect(int offset) const {
    const QString shown = ShownText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    const QFontMetrics metrics(box()->font());
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caret.center().x();
    // The widths of the text before the character and before the caret are compared, so scrolling
    // cancels out: with the caret's centre at 40 and widths of 30 and 18, the character starts at
    // 52.
    const int x = caretX + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
    const QRect local(x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const {
    // The point comes in screen coordinates, while the box looks up positions in its own.
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex) {
    // The second move decides where the caret stays: at the start of the substring.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// One run over the whole text: the box has one font and no attributes of its own.
QString AccessibleTextBox::attributes(int offset, int* startOffset, int* endOffset) const {
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset) {
    if (box()->isReadOnly())
        return;
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->del();
}

void AccessibleTextBox::insertText(int offset, const QString& text) {
    if (box()->isReadOnly())
        return;
    // Moving the caret also drops any selection, which insert() would otherwise replace.
    box()->setCursorPosition(offset);
    box()->insert(text);
}

void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text) {
    if (box()->isReadOnly())
        return;
    // insert() replaces what is selected; with equal offsets nothing is, and the text goes in at
    // startOffset.
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->insert(text);
}

}  // namespace platform::ui
