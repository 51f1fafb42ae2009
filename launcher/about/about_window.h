#pragma once
// The About window: the product's title and the maker's contact details, with a link to write
// an e-mail and a button to open the maker's web page.

#include <QDialog>

namespace launcher {

class Services;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(Services& services, QWidget* parent = nullptr);

private:
    void BuildPictures();
    void BuildTexts();
    void BuildButtons();
    void WriteEmail();
    void VisitWebSite();

    Services& services_;
};

}  // namespace launcher
