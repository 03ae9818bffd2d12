// File > Print… and File > Export… on the real main window: where the items stand, the print preview and its
// solution page, printing to PDF through the dialog, and exporting the plan and the picture.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing_cycle.h"
#include "fake_host.h"
#include "full_disk.h"
#include "main_window.h"
#include "maze_export.h"
#include "modal_watch.h"
#include "picture_widget.h"
#include "plan_painter.h"
#include "offscreen_host.h"
#include "plan_raster.h"
#include "recording_canvas.h"
#include "settings.h"
#include "window_fixture.h"
#include "window_parts.h"

namespace vexmere {
namespace {

using testing::ModalWatch;

class PrintExportTest : public testing::WindowTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { OpenAndDraw({{{"style", "Style"}, Hex() ? "H" : "S"}}); }

    bool Hex() const { return GetParam(); }

    QList<QAction*> FileItems() const { return window->menuBar()->actions().front()->menu()->actions(); }

    QAction* FileItem(const QString& caption) const {
        for (QAction* item : FileItems())
            if (item->text() == caption) return item;
        ADD_FAILURE() << "no File item " << caption.toStdString();
        return nullptr;
    }

    // The maze the window holds, as the plan checks take it.
    testing::PlannedMaze HeldMaze() const {
        const MazeView& view = window->View();
        return {view.Built.Style, view.Built.LastSearch.Counter, view.Built.Maze, view.Built.LastSearch.Score,
                testing::LayoutOf(view.Built.Style, view.Built.NumColumns, view.Built.NumRows)};
    }

    MazePlan HeldPlan(bool withSolution) const {
        const MazeView& view = window->View();
        return PlanMaze(view.Built.Maze, view.Built.Style, view.Built.LastSearch.Counter, withSolution);
    }

    // Picks the export, then the file name, and waits for both dialogs to have been used.
    void Export(const std::function<void(ExportDialog&)>& choose, const QString& fileName) {
        const ModalWatch<ExportDialog> choice([&](ExportDialog& dialog) {
            choose(dialog);
            dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
        });
        const ModalWatch<QFileDialog> file([&](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(fileName);
            static_cast<QDialog&>(dialog).accept();  // the file dialog's own accept, as its Save button
        });
        FileItem("&Export…")->trigger();
        EXPECT_TRUE(choice.Acted());
        EXPECT_TRUE(file.Acted());
    }

    void ExportPlan(bool withSolution, const QString& fileName) {
        Export(
            [&](ExportDialog& dialog) {
                dialog.PlanChoice()->click();
                dialog.SolutionChoice()->setChecked(withSolution);
            },
            fileName);
    }

    void ExportPicture(const QString& fileName) {
        Export([](ExportDialog& dialog) { dialog.PictureChoice()->click(); }, fileName);
    }
};

// ---- The File menu ----

TEST_P(PrintExportTest, PrintAndExportStandAboveExitAndTheOtherItemsKeepTheirPlaces) {
    const QList<QAction*> items = FileItems();
    std::vector<std::string> captions;
    for (QAction* item : items) captions.push_back(item->isSeparator() ? "-" : item->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"&New", "&Solve", "&Clear", "-", "Cop&y Maze Code",
                                                  "&Open Maze Code…", "&Best Times…", "P&ause", "-", "&Print…",
                                                  "&Export…", "-", "&Undo", "&Redo", "&Hint", "-", "E&xit"}));
    EXPECT_EQ(ActionItem(*window, 4), items.back());
    EXPECT_EQ(ActionItem(*window, 4)->text(), "E&xit");
    EXPECT_EQ(items[9]->shortcut(), QKeySequence("Ctrl+P"));
}

// ---- Printing ----

QPrintPreviewWidget& PreviewOf(QPrintPreviewDialog& dialog) { return *dialog.findChild<QPrintPreviewWidget*>(); }

TEST_P(PrintExportTest, ThePreviewShowsTheMazeAloneOrWithASolutionPage) {
    int pagesAlone = 0, pagesWithSolution = 0;
    const ModalWatch<QPrintPreviewDialog> watch([&](QPrintPreviewDialog& dialog) {
        auto* choice = dialog.findChild<QComboBox*>("pagesChoice");
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->currentIndex(), 0);
        pagesAlone = PreviewOf(dialog).pageCount();
        choice->setCurrentIndex(1);
        pagesWithSolution = PreviewOf(dialog).pageCount();
        dialog.reject();
    });
    FileItem("&Print…")->trigger();
    ASSERT_TRUE(watch.Acted());
    EXPECT_EQ(pagesAlone, 1);
    EXPECT_EQ(pagesWithSolution, 2);
}

// The preview's Print opens the print dialog, whose own choice of a PDF file needs no printer.
TEST_P(PrintExportTest, PrintingToAPdfFileThroughTheDialogWritesThePlanAndItsSolution) {
    const QString pdf = dir.filePath("printed.pdf");
    const ModalWatch<QPrintDialog> file([&](QPrintDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>("printers");
        ASSERT_NE(printers, nullptr);
        const int toFile = printers->findText("PDF", Qt::MatchContains);
        ASSERT_GE(toFile, 0);
        printers->setCurrentIndex(toFile);
        dialog.findChild<QLineEdit*>("filename")->setText(pdf);
        static_cast<QDialog&>(dialog).accept();
    });
    const ModalWatch<QPrintPreviewDialog> watch([&](QPrintPreviewDialog& dialog) {
        // The plan's own margins alone, so that the pages can be checked as pages of a plan file.
        dialog.printer()->setPageMargins(QMarginsF(0, 0, 0, 0));
        dialog.findChild<QComboBox*>("pagesChoice")->setCurrentIndex(1);
        for (QAction* action : dialog.findChildren<QAction*>())
            if (action->text() == "Print") return action->trigger();
        ADD_FAILURE() << "the preview has no Print action";
        dialog.reject();
    });
    FileItem("&Print…")->trigger();
    ASSERT_TRUE(watch.Acted());
    ASSERT_TRUE(file.Acted());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(testing::ShowsTheGrid(testing::RenderPdfPage(pdf, 1, dir.path()), HeldMaze(), HeldPlan(false)));
    EXPECT_TRUE(testing::ShowsTheGrid(testing::RenderPdfPage(pdf, 2, dir.path()), HeldMaze(), HeldPlan(true)));
}

// ---- Exporting the plan ----

TEST_P(PrintExportTest, ThePlanIsExportedInTheFormatItsNameEndsIn) {
    for (bool withSolution : {false, true}) {
        SCOPED_TRACE(withSolution ? "with the solution" : "without");
        // Names of their own: the file dialog would ask before replacing a file.
        const QString stem = withSolution ? "solved" : "plan";
        const QString png = dir.filePath(stem + ".png");
        ExportPlan(withSolution, png);
        const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.size(),
                  PlanOrientation(HeldPlan(false)) == QPageLayout::Landscape ? QSize(3508, 2480) : QSize(2480, 3508));
        EXPECT_TRUE(testing::ShowsTheGrid(image, HeldMaze(), HeldPlan(withSolution)));

        const QString pdf = dir.filePath(stem + ".pdf");
        ExportPlan(withSolution, pdf);
        EXPECT_TRUE(
            testing::ShowsTheGrid(testing::RenderPdfPage(pdf, 1, dir.path()), HeldMaze(), HeldPlan(withSolution)));

        const QString svg = dir.filePath(stem + ".svg");
        ExportPlan(withSolution, svg);
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
    }
}

// A name typed without an extension gets the chosen kind's first one.
TEST_P(PrintExportTest, ANameWithoutAnExtensionBecomesAPdfPlan) {
    ExportPlan(false, dir.filePath("bare"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("bare.pdf")));
}

// ---- Exporting the picture ----

TEST_P(PrintExportTest, ThePictureIsExportedAsPngAtItsDevicePixels) {
    ActionItem(*window, 1)->trigger();  // the solution shown, so the picture holds more than the walls
    DrawToEnd();
    const QString png = dir.filePath("picture.png");
    ExportPicture(png);
    const QImage& shown = Picture1(*window)->Canvas().Image();
    EXPECT_EQ(QImage(png).convertToFormat(shown.format()), shown);
}

// The SVG holds one path per filled face and one polyline per track or solution segment of a drawing cycle, and
// looks like the picture.
TEST_P(PrintExportTest, ThePictureIsExportedAsSvgFromTheSameDrawingOperations) {
    ActionItem(*window, 1)->trigger();
    DrawToEnd();
    const QString svg = dir.filePath("picture.svg");
    ExportPicture(svg);

    const ImageCanvas& picture = Picture1(*window)->Canvas();
    testing::RecordingCanvas recording(picture.PixelWidth(), picture.PixelHeight(), picture.ColourBits(),
                                       picture.ReservedColours());
    MazeView copy = window->View();
    copy.Next.Resize = false;
    copy.Cursor.DrawPending = false;
    OffscreenHost host(recording, window->PictureTwips(), LimitToBudget(0), [] { return 0.0f; });
    BeginDrawingCycle(copy.Cursor, host);
    RunDrawingToEnd(copy, host.Host());
    int polygons = 0, lines = 0;
    for (const testing::CanvasOp& op : recording.DrawingOps()) {
        polygons += op.kind == testing::CanvasOp::Polygon;
        lines += op.kind == testing::CanvasOp::Line;
    }
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int svgPolygons = 0, svgLines = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            svgPolygons += xml.name() == u"path";
            svgLines += xml.name() == u"polyline";
        }
    EXPECT_FALSE(xml.hasError());
    EXPECT_GT(polygons, 0);
    EXPECT_GT(lines, 0);
    EXPECT_EQ(svgPolygons, polygons);
    EXPECT_EQ(svgLines, lines);

    // Rendered, it is the picture but for the smoothing of the edges.
    QImage rendered(picture.Image().size(), QImage::Format_RGB32);
    rendered.fill(Qt::black);
    QPainter painter(&rendered);
    QSvgRenderer(svg).render(&painter);
    painter.end();
    int differing = 0;
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x) {
            const QRgb a = rendered.pixel(x, y), b = picture.Image().pixel(x, y);
            differing +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 96;
        }
    EXPECT_LT(differing, rendered.width() * rendered.height() / 20);
}

// Only a finished drawing can be exported as the picture; the plan can be exported at any time.
TEST_P(PrintExportTest, ThePictureCanBeChosenOnlyOnceItIsDrawn) {
    ActionItem(*window, 0)->trigger();
    QCoreApplication::processEvents();
    Timer1(*window)->stop();
    window->TickTimer1();
    ASSERT_LT(window->View().Cursor.DrawPhase, PhaseDone);
    bool pictureEnabled = true, planChecked = false;
    const ModalWatch<ExportDialog> choice([&](ExportDialog& dialog) {
        pictureEnabled = dialog.PictureChoice()->isEnabled();
        planChecked = dialog.PlanChoice()->isChecked();
        dialog.reject();
    });
    FileItem("&Export…")->trigger();
    ASSERT_TRUE(choice.Acted());
    EXPECT_FALSE(pictureEnabled);
    EXPECT_TRUE(planChecked);
}

// ---- Files that cannot be written ----

// (A name that is not a regular file cannot be chosen in the file dialog, which opens a folder and asks before it
// replaces a file; the writing refuses one all the same, as its own tests show.)
TEST_P(PrintExportTest, AFileThatCannotBeWrittenGetsAMessageAndNoFile) {
    const struct {
        QString Name;
        bool Picture;
        QString Why;
    } cases[] = {
        {dir.filePath("plan.jpg"), false, "a plan is written as .pdf, .svg or .png"},
        {dir.filePath("picture.pdf"), true, "the picture is written as .png or .svg"},
        {dir.filePath("no/such/folder.png"), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        QString message;
        const ModalWatch<QMessageBox> box([&](QMessageBox& dialog) {
            message = dialog.text();
            static_cast<QDialog&>(dialog).accept();
        });
        if (c.Picture)
            ExportPicture(c.Name);
        else
            ExportPlan(true, c.Name);
        ASSERT_TRUE(box.Acted());
        EXPECT_TRUE(message.startsWith("Vexmere could not write")) << message.toStdString();
        EXPECT_TRUE(message.contains(c.Why)) << message.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"vexmere.ini"});
}

TEST_P(PrintExportTest, AFullDiskGetsAMessageAndLeavesNoFile) {
    for (const testing::FullDiskKind kind : testing::FullDisk::Kinds()) {
        for (const bool picture : {false, true}) {
            SCOPED_TRACE(testing::NameOf(kind) + (picture ? ", the picture" : ", the plan"));
            testing::FullDisk disk(kind);
            QString message;
            const ModalWatch<QMessageBox> box([&](QMessageBox& dialog) {
                message = dialog.text();
                static_cast<QDialog&>(dialog).accept();
            });
            disk.Fill(testing::RoomLeft::None);
            if (picture)
                ExportPicture(disk.Folder() + "/picture.png");
            else
                ExportPlan(false, disk.Folder() + "/plan.svg");
            disk.Empty();
            ASSERT_TRUE(box.Acted());
            EXPECT_TRUE(message.startsWith("Vexmere could not write")) << message.toStdString();
            EXPECT_EQ(QDir(disk.Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList());
        }
    }
}

// ---- Where the file dialog opens ----

// Sets an environment variable for as long as it lives.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const QString& value) : name_(name), previous_(qgetenv(name)) {
        qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentValue() {
        if (previous_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, previous_);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* name_;
    QByteArray previous_;
};

// The documents folder for a plan, the pictures folder for a picture, the other if only it exists, else the
// home folder; never the working folder, where a game started from a menu has no business.
TEST_P(PrintExportTest, TheFileDialogOpensInTheDocumentsOrPicturesFolderElseAtHome) {
    const QString home = dir.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    const EnvironmentValue homeFolder("HOME", home);
    const EnvironmentValue configFolder("XDG_CONFIG_HOME", home + "/.config");
    const struct {
        QStringList Made;
        QString Plan, Picture;
    } cases[] = {
        {{}, home, home},
        {{"Pictures"}, home + "/Pictures", home + "/Pictures"},
        {{"Documents"}, home + "/Documents", home + "/Documents"},
        {{"Documents", "Pictures"}, home + "/Documents", home + "/Pictures"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Made.join(", ").toStdString());
        for (const QString& folder : c.Made) ASSERT_TRUE(QDir(home).mkpath(folder));
        for (const bool picture : {false, true}) {
            QString opened;
            const ModalWatch<ExportDialog> choice([&](ExportDialog& dialog) {
                (picture ? dialog.PictureChoice() : dialog.PlanChoice())->click();
                dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
            });
            const ModalWatch<QFileDialog> file([&](QFileDialog& dialog) {
                opened = dialog.directory().absolutePath();
                dialog.reject();
            });
            FileItem("&Export…")->trigger();
            ASSERT_TRUE(file.Acted());
            EXPECT_EQ(opened, picture ? c.Picture : c.Plan) << (picture ? "the picture" : "the plan");
        }
        for (const QString& folder : c.Made) ASSERT_TRUE(QDir(home).rmdir(folder));
    }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, PrintExportTest, ::testing::Bool(), testing::HexOrSquare);

}  // namespace
}  // namespace vexmere
