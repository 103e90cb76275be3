#include "platform/hosts/private/HtmlPane.h"

#include "platform/system/Application.h"
#include "platform/system/TableNesting.h"

#include <QScroller>
#include <QTextFrame>

namespace platform {

namespace {

constexpr double TEXT_SIZE = 15;
constexpr double MARGIN = 12;

/// Whether the frames of tables go deeper than that below this one. It never looks further down than it has to.
bool nestsDeeper(QTextFrame& frame, int levels)
{
    const auto children = frame.childFrames();
    return std::ranges::any_of(children,
                               [&](QTextFrame* child) { return levels == 0 || nestsDeeper(*child, levels - 1); });
}

}  // namespace

HtmlPane::HtmlPane(QWidget& window) : QTextBrowser(&window)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setOpenLinks(false);
    setPalette(QPalette(Qt::black, Qt::lightGray, Qt::white, Qt::darkGray, Qt::gray, Qt::black, Qt::white));
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlPane::follow);
}

void HtmlPane::present(const QRect& place, const std::string& html, double magnification)
{
    QFont face("Liberation Sans");
    face.setPixelSize(std::max(1, qRound(TEXT_SIZE * magnification)));
    setFont(face);
    setGeometry(place);
    if (std::exchange(_html, html) != html)
        load(html);
    document()->setDocumentMargin(MARGIN * magnification);
    show();
}

/// Only what has been read is laid out. A page that the document reads as deeper than its flattening meant is shown as
/// its text alone.
void HtmlPane::load(const std::string& html)
{
    const QString page = QString::fromStdString(withTablesNestedAtMost(html));
    QTextDocument reading(this);
    reading.setHtml(page);
    if (nestsDeeper(*reading.rootFrame(), MOST_TABLE_LEVELS))
        setPlainText(reading.toPlainText());
    else
        setHtml(page);
}

void HtmlPane::dismiss()
{
    hide();
    clear();
    _html.clear();
}

// Something blank, since for a missing or unreadable answer the document goes on to look among the local files itself.
QVariant HtmlPane::loadResource(int type, const QUrl&)
{
    if (type != QTextDocument::ImageResource)
        return QString("");
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

void HtmlPane::follow(const QUrl& link)
{
    if (link.isRelative() && link.hasFragment())
        scrollToAnchor(link.fragment());
    else
        Application::openUrl(link.toEncoded().toStdString());
}

}  // namespace platform
