/*
 * Turns a string of keystroke notation into key press and release events and delivers them to one
 * widget before returning. SendKeys picks the target, ParseKeys makes the whole string into a list
 * of strokes from the named key table and CharacterKey, and Send hands over each stroke in turn.
 * Two small helpers let queued events run, either at once or ahead of a postponed step.
 */
#include "platform/ui/keys.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform::ui {

namespace {

struct Keystroke {
    int key;
    QString text;
};

// The named keys, with the text a real keyboard gives them.
const QHash<QString, Keystroke>& NamedKeys() {
    // Built on first use and then shared. ParseKeys compares an iterator from one call with the
    // end from another, which is valid only because both calls return this same object.
    static const QHash<QString, Keystroke> keys = {
        {QStringLiteral("BACKSPACE"), {Qt::Key_Backspace, QStringLiteral("\b")}},
        {QStringLiteral("LEFT"), {Qt::Key_Left, QString()}},
        {QStringLiteral("RIGHT"), {Qt::Key_Right, QString()}},
        {QStringLiteral("UP"), {Qt::Key_Up, QString()}},
        {QStringLiteral("DOWN"), {Qt::Key_Down, QString()}},
        {QStringLiteral("HOME"), {Qt::Key_Home, QString()}},
        {QStringLiteral("END"), {Qt::Key_End, QString()}},
        {QStringLiteral("DELETE"), {Qt::Key_Delete, QStringLiteral("\x7f")}},
        {QStringLiteral("TAB"), {Qt::Key_Tab, QStringLiteral("\t")}},
        {QStringLiteral("ENTER"), {Qt::Key_Return, QStringLiteral("\r")}},
    };
    return keys;
}

Keystroke CharacterKey(QChar ch) {
    if (ch == QLatin1Char('~'))
        return NamedKeys().value(QStringLiteral("ENTER"));
    if (ch == QLatin1Char(' '))
        return {Qt::Key_Space, QStringLiteral(" ")};
    // Qt's key codes for characters are their upper-case code points.
    return {static_cast<int>(ch.toUpper().unicode()), QString(ch)};
}

// "{NAME}" gives a named key and "{c}" the character c itself ("{~}", "{{}"); any other
// character is typed as itself.
QList<Keystroke> ParseKeys(const QString& keys) {
    QList<Keystroke> strokes;
    for (qsizetype at = 0; at < keys.size(); ++at) {
        if (keys.at(at) == QLatin1Char('{')) {
            // Starting two past the brace lets "{}}" stand for a closing brace: with at 0 the
            // search finds index 2, and the name is "}".
            const qsizetype close = keys.indexOf(QLatin1Char('}'), at + 2);
            if (close > at) {
                const QString name = keys.mid(at + 1, close - at - 1);
                const auto named = NamedKeys().constFind(name.toUpper());
                if (named != NamedKeys().constEnd()) {
                    strokes.append(*named);
                    at = close;
                    continue;
                }
                if (name.size() == 1) {
                    // Bypasses CharacterKey, so "{~}" types a tilde instead of pressing Enter.
                    strokes.append({static_cast<int>(name.at(0).toUpper().unicode()), name});
                    at = close;
                    continue;
                }
            }
        }
        // An unknown name or an unclosed brace also ends up here: the brace is typed as itself and
        // the characters after it are parsed one by one.
        strokes.append(CharacterKey(keys.at(at)));
    }
    return strokes;
}

void Send(QWidget* target, const Keystroke& stroke) {
    // "a" and "A" both go out as key 65 without a modifier; only the text tells them apart.
    QKeyEvent press(QEvent::KeyPress, stroke.key, Qt::NoModifier, stroke.text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, stroke.key, Qt::NoModifier, stroke.text);
    QApplication::sendEvent(target, &release);
}

}  // namespace

void SendKeys(QWidget* target, const QString& keys) {
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        return;
    // A key may close the window that holds the target.
    const QPointer<QWidget> guard(target);
    for (const Keystroke& stroke : ParseKeys(keys)) {
        if (!guard)
            return;
        Send(target, stroke);
    }
}

void DoEvents() { QCoreApplication::processEvents(); }

void RunDeferred(QObject* context, std::function<void()> step) {
    // The step is dropped if the context object is destroyed before the timer fires.
    QTimer::singleShot(0, context, std::move(step));
}

}  // namespace platform::ui
