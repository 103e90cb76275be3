#include "drive/Driver.h"
#include "platform/display/BitmapData.h"
#include "support/Files.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>

namespace platform {

namespace {

/// How far a channel may stray from Qt's: the two round the coverage of edges and the steps of gradients a little
/// differently.
constexpr int TOLERANCE = 3;

/// Those of other tests may end meanwhile, when all tests run in one process.
int threadCount()
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

QImage paintedByQt(const std::string& svg, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    QPainter painter(&image);
    renderer.render(&painter, image.rect());
    return image;
}

/// The largest difference of a premultiplied channel between a picture and Qt's rendering of its drawing, both read
/// as the picture's pixels are, without their premultiplication.
int differenceFromQt(const BitmapData& picture, const std::string& svg)
{
    const QImage qt = paintedByQt(svg, {picture.width(), picture.height()});
    int largest = 0;
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x) {
            const QRgb ours = qPremultiply(picture.pixel(x, y));
            const QRgb theirs = qPremultiply(qUnpremultiply(qt.pixel(x, y)));
            for (int shift = 0; shift < 32; shift += 8)
                largest =
                    std::max(largest, std::abs(static_cast<int>((ours >> shift & 0xFF) - (theirs >> shift & 0xFF))));
        }
    }
    return largest;
}

struct Drawn {
    std::string name;
    std::string svg;
    Ref<BitmapData> picture;
};

}  // namespace

/// Qt's raster engine would start a pool of threads for the larger of these, the sign-in background first of all.
TEST(SvgPictures, AreDrawnAsQtDrawsThemWithoutStartingAThread)
{
    const drive::Driver driver;
    const int threadsBefore = threadCount();
    std::vector<Drawn> drawn;
    const auto draw = [&](const std::filesystem::path& file, QSize size) {
        const std::string svg = support::readFile(file);
        drawn.push_back({fmt::format("{} at {} x {}", file.filename().string(), size.width(), size.height()), svg,
                         BitmapData::fromSvg(svg, size.width(), size.height())});
        drawn.back().picture->pixel(0, 0);
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(support::sourceFile("assets"))) {
        if (entry.path().extension() != ".svg")
            continue;
        const QSize size = QSvgRenderer(QString::fromStdString(entry.path().string())).defaultSize();
        for (int scale : {1, 2, 3})
            draw(entry.path(), size * scale);
    }
    draw(support::sourceFile("assets/brand/background.svg"), {1080, 2340});
    ASSERT_GT(drawn.size(), 100U);
    EXPECT_LE(threadCount(), threadsBefore);

    for (const auto& [name, svg, picture] : drawn)
        EXPECT_LE(differenceFromQt(*picture, svg), TOLERANCE) << name;
}

/// Where the figures of one fill overlap, the even-odd rule leaves a hole, and the non-zero rule leaves one where they
/// wind against each other; two fills that overlap are both laid there.
TEST(SvgPictures, OverlappingFiguresFollowTheFillRule)
{
    const drive::Driver driver;
    const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 10">
        <path d="M0 0h10v10H0zM2 2h6v6H2z" fill="#FF0000" fill-rule="evenodd"/>
        <path d="M10 0h10v10H10zM12 2h6v6H12z" fill="#FF0000"/>
        <path d="M20 0h10v10H20zM22 2v6h6V2z" fill="#FF0000"/>
        <g fill="#0000FF" fill-opacity=".5"><circle cx="34" cy="5" r="4"/><circle cx="36" cy="5" r="4"/></g>
    </svg>)svg";
    const int threadsBefore = threadCount();
    const auto picture = BitmapData::fromSvg(svg, 800, 200);
    const struct {
        int x;
        std::uint32_t argb;
    } spots[] = {{20, 0xFFFF0000},         {100, BitmapData::CLEAR}, {300, 0xFFFF0000}, {420, 0xFFFF0000},
                 {500, BitmapData::CLEAR}, {620, 0x7F0000FF},        {700, 0xBF0000FF}};
    for (const auto& [x, argb] : spots)
        EXPECT_EQ(picture->pixel(x, 100), argb) << x;
    EXPECT_LE(threadCount(), threadsBefore);
    EXPECT_LE(differenceFromQt(*picture, svg), TOLERANCE);
}

/// Dashes, hairlines and thin lines aslant the pixels are drawn in Qt's own ways, and a picture with any of them is
/// drawn by Qt whole.
TEST(SvgPictures, ThoseWithWhatQtDrawsInItsOwnWayAreLeftToIt)
{
    const drive::Driver driver;
    const auto picture = [](std::string_view inside) {
        return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
            <rect width="40" height="20" fill="#1247B8" fill-opacity=".8"/>{}</svg>)svg",
                           inside);
    };
    for (const std::string& svg : {
             picture(R"(<path d="M0 10h40" stroke="#FFC233" stroke-width="4" stroke-dasharray="5 3"/>)"),
             picture(R"(<path d="M0 10h40" stroke="#FFC233" stroke-width=".6"/>)"),
             picture(R"(<path d="M0 0l40 20" stroke="#FFC233" stroke-width="3"/>)"),
         }) {
        EXPECT_EQ(differenceFromQt(*BitmapData::fromSvg(svg, 40, 20), svg), 0) << svg;
    }
}

}  // namespace platform
