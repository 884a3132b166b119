#include "plot/qt/render_targets.h"

#include "base/qt/qt_text.h"
#include "full_folder.h"
#include "plot/standard_plot.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace plot {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RenderTargets : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        BuildStandardPlot(plot, nullptr, nullptr);
        AddStandardTextBlocks(plot, "Dynamometer Cards", "Position", "Rod Load");
        ReplaceCurve(plot, "Card", {0.0, 50.0, 100.0}, {1000.0, 9000.0, 5000.0}, 0, 0);
    }
    std::string Path(const char* name) const {
        return base::fromQString(dir.filePath(QString::fromLatin1(name)));
    }
    DrawFunction Draw() {
        return [this](Graphics& g, const RectF& r) {
            plot.InvalidateAll();
            plot.Draw(g, r);
        };
    }
    QTemporaryDir dir;
    CPlot plot;
};

TEST_F(RenderTargets, PngAndSvgByExtension) {
    std::string error;
    ASSERT_TRUE(writeImageFile(Path("cards.PNG"), 600, 400, Draw(), &error)) << error;
    QImage png(base::toQString(Path("cards.PNG")));
    EXPECT_EQ(png.size(), QSize(600, 400));
    ASSERT_TRUE(writeImageFile(Path("cards.svg"), 600, 400, Draw(), &error)) << error;
    const std::string svg = ReadAll(Path("cards.svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("Dynamometer Cards"), std::string::npos);  // text stays text
    EXPECT_FALSE(writeImageFile(Path("cards.jpg"), 600, 400, Draw(), &error));
    EXPECT_NE(error.find(".png or .svg"), std::string::npos);
}

TEST_F(RenderTargets, UnwritablePathsFailWithAMessage) {
    std::string error;
    EXPECT_FALSE(writePng(Path("missing/dir/cards.png"), 600, 400, Draw(), &error));
    EXPECT_NE(error.find("cards.png"), std::string::npos);
    EXPECT_FALSE(writePng(Path("cards.png"), 0, 400, Draw(), &error));
}

// Each writer draws into memory and writes the file only when it is complete: a write that
// fails part way, a read-only file, a folder or a device leave what was there untouched.
TEST_F(RenderTargets, FailedWritesLeaveTheOldFileAndLinksAreWrittenThrough) {
    const std::vector<std::pair<const char*, std::function<bool(const std::string&, std::string*)>>>
        writers = {
            {"cards.png", [this](const std::string& p,
                                 std::string* e) { return writePng(p, 600, 400, Draw(), e); }},
            {"cards.svg",
             [this](const std::string& p, std::string* e) {
                 return writeSvg(p, 600, 400, Draw(), "Cards", e);
             }},
            {"cards.pdf",
             [this](const std::string& p, std::string* e) {
                 return writePdf(
                     p, 1, [this](Graphics& g, const RectF& r, int) { Draw()(g, r); }, "Cards", 300,
                     e);
             }},
        };
    {
        testsupport::FullFolder full;
        ASSERT_FALSE(full.path().empty());
        for (const auto& [name, write] : writers) {
            std::ofstream(full.file(name)) << "old";
        }
        full.fill();
        for (const auto& [name, write] : writers) {
            SCOPED_TRACE(name);
            std::string error;
            EXPECT_FALSE(write(full.file(name), &error));
            EXPECT_NE(error.find(name), std::string::npos) << error;
            EXPECT_NE(error.find("No space left"), std::string::npos) << error;
            EXPECT_EQ(ReadAll(full.file(name)), "old");
        }
        EXPECT_EQ(full.listing(), "cards.pdf\ncards.png\ncards.svg\n");
    }
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        std::string error;
        const std::string locked = Path(name);
        std::ofstream(locked) << "old";
        QFile::setPermissions(base::toQString(locked), QFileDevice::ReadOwner);
        EXPECT_FALSE(write(locked, &error));
        EXPECT_NE(error.find("read-only"), std::string::npos) << error;
        EXPECT_EQ(ReadAll(locked), "old");
        EXPECT_FALSE(write("/dev/full", &error));
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

        const std::string link = Path("link") + name;
        QFile::remove(base::toQString(locked));
        ASSERT_TRUE(QFile::link(base::toQString(locked), base::toQString(link)));
        ASSERT_TRUE(write(link, &error)) << error;
        EXPECT_TRUE(QFileInfo(base::toQString(link)).isSymLink());
        EXPECT_GT(ReadAll(locked).size(), 100u);
    }
}

TEST_F(RenderTargets, PdfIsOneLetterPageDrawnAsAPrintedPage) {
    double scale = 0.0;
    bool printed = false;
    RectF page;
    std::string error;
    ASSERT_TRUE(writePdf(
        Path("page.pdf"), 1,
        [&](Graphics& g, const RectF& r, int) {
            scale = g.deviceScale();
            printed = g.isPrintedPage();
            page = r;
            plot.InvalidateAll();
            plot.Draw(g, RectF{r.x + 300, r.y + 300, 1800, 1200});
        },
        "Cards", 300, &error))
        << error;
    EXPECT_DOUBLE_EQ(scale, 300.0 / 96.0);
    EXPECT_TRUE(printed);
    EXPECT_NEAR(page.w, 8.5 * 300, 1.0);
    EXPECT_NEAR(page.h, 11.0 * 300, 1.0);
    const std::string pdf = ReadAll(Path("page.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(writePdf(Path("none.pdf"), 0, nullptr, "", 300, &error), false);
}

}  // namespace
}  // namespace plot
