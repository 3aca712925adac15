// The sixteen window layouts: every control the windows, the language loader and the
// message boxes look up by name must exist exactly once, with its design text.

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ui_taboutbox.h"
#include "ui_tcalibform.h"
#include "ui_tcalviewform.h"
#include "ui_tcomform.h"
#include "ui_tdspform.h"
#include "ui_tfolderform.h"
#include "ui_tform1.h"
#include "ui_tform2.h"
#include "ui_tform3.h"
#include "ui_thourform.h"
#include "ui_tpreviewform.h"
#include "ui_tprimform.h"
#include "ui_treadform.h"
#include "ui_ttableform.h"
#include "ui_tteechartform.h"
#include "ui_tviewform.h"

namespace {

// Every window title starts with this text, and a case's titleSuffix is appended to it as it
// stands, so the About box must read "QX4718R Windows About", leading blank included.
const char *const kTitle = "QX4718R Windows";

// Base is the form's top-level class, QWidget or QMainWindow. The generated setupUi creates the
// controls as children of the window, so they outlive the local Ui struct, and the caller owns the
// whole tree through the returned pointer.
template <class Form, class Base>
std::unique_ptr<QWidget> build()
{
    auto window = std::make_unique<Base>();
    Form ui;
    ui.setupUi(window.get());
    return window;
}

// One row of the parameterised table: the window's object name, its title suffix, an optional
// size, a factory that builds a fresh window, and the control names that must each occur exactly
// once in that window's tree.
struct FormCase {
    std::string objectName;
    std::string titleSuffix;
    // A width of 0 skips the height check as well, because the test looks at width alone to
    // decide.
    int width; // 0: no size required
    int height;
    std::function<std::unique_ptr<QWidget>()> make;
    std::vector<std::string> names;
};

// gtest calls this overload to print a parameter in failure output. Without it a FormCase would be
// dumped as raw bytes, so only the object name is printed.
void PrintTo(const FormCase &c, std::ostream *os)
{
    *os << c.objectName;
}

// The range is inclusive: numbered("Label", 1, 3) gives Label1, Label2 and Label3. When first is
// greater than last the list is empty.
std::vector<std::string> numbered(const std::string &prefix, int first, int last)
{
    // Nothing further needs saying about this local.
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i)
        out.push_back(prefix + std::to_string(i));
    return out;
}

// The left list is taken by value, so a chain such as numbered(...) + numbered(...) +
// radioItems(...) keeps appending into one temporary instead of copying at every step.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Radio group items are named <Group>_<index>; the index is the value the group stands for.
std::vector<std::string> radioItems(const std::string &group, int count)
{
    // radioItems("Beep", 2) gives Beep_0 and Beep_1. A count of 0 makes last -1, which yields an
    // empty list.
    return numbered(group + "_", 0, count - 1);
}

// The group digits skip 6. Eight groups with four banks each give 32 names in the order CHB11,
// CHB12, CHB13, CHB14, CHB21 and so on up to CHB94.
std::vector<std::string> calibCheckBoxes()
{
    std::vector<std::string> out;
    for (const char *group : {"1", "2", "3", "4", "5", "7", "8", "9"})
        for (int bank = 1; bank <= 4; ++bank)
            out.push_back(std::string("CHB") + group + std::to_string(bank));
    return out;
}

// The name lists keep their table layout.
// clang-format off
std::vector<FormCase> formCases()
{
    // Fields follow FormCase's order. Entries with size 0 x 0 are not checked for size. Form3's
    // list names each radio group, for example "Condition", as well as its items Condition_0 to
    // Condition_5, so both the group and every item must exist exactly once.
    return {
        {"Form1", "", 773, 520, build<Ui::TForm1, QWidget>,
         numbered("Label", 1, 9) + std::vector<std::string>{"Image1", "Language1", "Language2", "Language3"}},
        {"Form2", "", 0, 0, build<Ui::TForm2, QMainWindow>,
         std::vector<std::string>{
             "Label1", "Label2", "Files_he", "New_po", "Readfile_po", "Savefile_po",
             "DefaultDirectory_po", "Exit_po", "View_he", "Opentable_po", "Viewslope_po",
             "Viewresults_po", "Viewdata_po", "Viewprimary_po", "Deletebm_po", "N3DChart_po",
             "Cursors_he", "CursorS_po", "CursorE_po", "Notice_he", "NewNotice", "Readnotice",
             "Savenotice", "Print_he", "Preview_po", "Printall_po", "Printer_po", "Savebmp_po",
             "Decelerometer_he", "Setup", "View", "COM_he", "SetCOMPort", "COMTest", "About_he",
             "Aboutfirma_po", "ReadRec", "All", "Invert", "Stopp", "Language_he", "L1", "L2", "L3",
             "Read_he", "Exit_he", "Neco1", "Measstart1", "Measend1", "Viewresults1", "Mlabel1",
             "Mlabel2", "Mlabel3", "Mlabel4", "Mlabel5", "Mlabel6", "Mlabel9", "Mlabel10",
             "Mlabel11", "Mlabel13", "Banky99", "TabControl1", "Image2", "Prep1", "Prep2",
             "Notice", "Image1x", "File", "Calib"} +
             numbered("BitBtn", 1, 16)},
        {"Form3", "", 0, 0, build<Ui::TForm3, QMainWindow>,
         std::vector<std::string>{
             "SetComPort", "File_he", "New_po", "Read_setup_po", "Write_setup_po", "Read_logo_po",
             "Exit_po", "About_he", "About_po", "Calib", "Timestore", "Startlimit", "Contrast",
             "Condition", "Light", "Beep", "GroupBox3", "GroupBox4", "Filter", "Write", "Read",
             "WRLogo", "WRNLogo", "Acas", "Mlabel1", "Mlabel2", "RDNLogo", "BitBtn2", "BitBtn3",
             "BitBtn4", "BitBtn7", "BitBtn9", "BitBtn10", "NewText", "Read_logo_po1", "WRLogo_po",
             "WRNLogo_po", "Writemenu1", "Readmenu1", "Menu_he", "Logo_he", "COM1_he",
             "Language_he", "L1", "L2", "L3", "Sst1", "Sdt1", "Stt1", "Ctt1", "Bgt1", "Beep1",
             "Fdt1", "Image1", "QXV8", "QXV9", "ProgressBar1", "Countlabel"} +
             numbered("Label", 1, 8) + numbered("Edit", 1, 4) + numbered("Txt", 1, 4) +
             radioItems("Condition", 6) + radioItems("Light", 2) + radioItems("Beep", 2) +
             radioItems("Filter", 11)},
        {"AboutBox", " About", 0, 0, build<Ui::TAboutBox, QWidget>,
         {"ProductName", "Comments", "WWWLabel", "OKButton"}},
        {"ViewForm", " View", 0, 0, build<Ui::TViewForm, QWidget>,
         {"UploadHead", "New", "Stopr", "SaveView", "ReadView", "Label2", "TBS", "View99",
          "EUFormat", "RadioButton1", "RadioButton2", "ED"}},
        {"CalibForm", " Calib", 950, 790, build<Ui::TCalibForm, QWidget>,
         std::vector<std::string>{
             "Return", "Read", "Print", "Save", "Load", "Readall", "Writeall", "Correction",
             "PassLabel", "Actual", "New", "GBox1", "GBox2", "GBox3", "Return_pi", "Print_pi",
             "PassEdit", "File", "Label1", "ProgressBar1", "TBS", "Panel1"} +
             calibCheckBoxes()},
        {"COMForm", " COM", 0, 0, build<Ui::TCOMForm, QWidget>,
         {"Label1", "COM1L", "OnLineBtn", "Mlabel1", "Mlabel2", "FindBtn", "COM", "Image1",
          "Label2", "Shape1", "Shape2", "OKBtn"}},
        {"DSPForm", "", 275, 611, build<Ui::TDSPForm, QWidget>,
         numbered("Label", 1, 34) + std::vector<std::string>{"Closed", "Closedno", "Medium"}},
        {"PreviewForm", " Preview", 404, 644, build<Ui::TPreviewForm, QWidget>, {"Image1"}},
        {"TableForm", " Table", 562, 531, build<Ui::TTableForm, QWidget>,
         {"NewT", "ExcelT", "SaveT", "CopyT", "ReadT", "TBS", "EUFormat", "RadioButton1",
          "RadioButton2", "ED", "ExeName"}},
        {"ReadForm", " Read", 0, 0, build<Ui::TReadForm, QWidget>,
         {"GroupBox1", "ReadRec", "Invert", "All", "Stopp", "Banky99"}},
        {"CalViewForm", " Calibration data", 0, 0, build<Ui::TCalViewForm, QWidget>, {"ED"}},
        {"FolderForm", " Default directory", 0, 0, build<Ui::TFolderForm, QWidget>,
         {"SaveBtn", "NewFolder", "Gpath", "DirectoryListBox1", "DriveComboBox1", "FileListBox1",
          "Dlabel"}},
        {"TeeChartForm", "", 815, 631, build<Ui::TTeeChartForm, QWidget>, {"Closed", "Chart1"}},
        {"HourForm", "", 260, 286, build<Ui::THourForm, QWidget>, {"Image1", "Image2", "Image3"}},
        {"PrimForm", " Primary data", 430, 521, build<Ui::TPrimForm, QWidget>,
         {"Label1", "Closed", "TBS"}},
    };
}
// clang-format on

class FormLayout : public ::testing::TestWithParam<FormCase> {};

// Each test builds its own window, so no test sees changes made by another. The title is compared
// as a whole string, so a missing or extra blank in the suffix fails.
TEST_P(FormLayout, WindowHasItsNameTitleAndSize)
{
    const FormCase &c = GetParam();
    auto window = c.make();
    EXPECT_EQ(window->objectName().toStdString(), c.objectName);
    // kTitle followed by, for example, " Calib" must match the design title exactly.
    EXPECT_EQ(window->windowTitle().toStdString(), std::string(kTitle) + c.titleSuffix);
    if (c.width > 0) {
        EXPECT_EQ(window->width(), c.width);
        EXPECT_EQ(window->height(), c.height);
    }
}

// A count of 0 means the control is missing and 2 or more means a duplicate name; either breaks a
// lookup by name elsewhere. The failure message shows Window.control.
TEST_P(FormLayout, EveryNamedControlExistsExactlyOnce)
{
    const FormCase &c = GetParam();
    auto window = c.make();
    for (const std::string &name : c.names) {
        // findChildren with a name searches all descendants recursively and matches objectName
        // exactly. Asking for QObject also counts actions, menus and layouts, not only widgets.
        const auto found = window->findChildren<QObject *>(QString::fromStdString(name));
        EXPECT_EQ(found.size(), 1) << c.objectName << "." << name;
    }
}

// The name generator uses objectName, so each test reads, for example,
// AllWindows/FormLayout.EveryNamedControlExistsExactlyOnce/Form2. gtest needs these names to be
// unique and made of letters, digits and underscores, which the sixteen object names are.
INSTANTIATE_TEST_SUITE_P(AllWindows, FormLayout, ::testing::ValuesIn(formCases()),
                         [](const ::testing::TestParamInfo<FormCase> &info) {
                             return info.param.objectName;
                         });

QObject *control(const QWidget &window, const char *name)
{
    // findChild returns the first matching descendant, or nullptr when none has the name.
    // Uniqueness is left to the parameterised test.
    return window.findChild<QObject *>(QString::fromLatin1(name));
}

// A factory plus the window and control names, which are used both to find the control and to
// label failures.
struct NamedControl {
    std::function<std::unique_ptr<QWidget>()> make;
    const char *window;
    const char *name;
};

// Message texts, status labels and pictures that code shows only when it needs them.
TEST(FormLayout, ControlsThatStartHiddenAreHidden)
{
    // The factories are std::function values, so one list can hold builds of different template
    // types.
    const std::function<std::unique_ptr<QWidget>()> form1 = build<Ui::TForm1, QWidget>,
                                                    form2 = build<Ui::TForm2, QMainWindow>,
                                                    form3 = build<Ui::TForm3, QMainWindow>,
                                                    com = build<Ui::TCOMForm, QWidget>,
                                                    dsp = build<Ui::TDSPForm, QWidget>,
                                                    table = build<Ui::TTableForm, QWidget>,
                                                    view = build<Ui::TViewForm, QWidget>,
                                                    folder = build<Ui::TFolderForm, QWidget>,
                                                    hour = build<Ui::THourForm, QWidget>,
                                                    calib = build<Ui::TCalibForm, QWidget>;
    // Each entry builds a new window, so a hide seen in one case cannot come from an earlier case.
    const std::vector<NamedControl> cases = {
        {form1, "Form1", "Image1"},
        {form1, "Form1", "Label8"},
        {form1, "Form1", "Label9"},
        {form2, "Form2", "Mlabel1"},
        {form2, "Form2", "Mlabel2"},
        {form2, "Form2", "Mlabel3"},
        {form2, "Form2", "Mlabel4"},
        {form2, "Form2", "Mlabel5"},
        {form2, "Form2", "Mlabel6"},
        {form2, "Form2", "Mlabel9"},
        {form2, "Form2", "Mlabel10"},
        {form2, "Form2", "Mlabel11"},
        {form2, "Form2", "Mlabel13"},
        {form2, "Form2", "Prep2"},
        {form3, "Form3", "Mlabel1"},
        {form3, "Form3", "Mlabel2"},
        {form3, "Form3", "ProgressBar1"},
        {form3, "Form3", "Countlabel"},
        {com, "COMForm", "Mlabel1"},
        {com, "COMForm", "Mlabel2"},
        {com, "COMForm", "Shape1"},
        {com, "COMForm", "Shape2"},
        {dsp, "DSPForm", "Label33"},
        {dsp, "DSPForm", "Label34"},
        {table, "TableForm", "ED"},
        {table, "TableForm", "ExeName"},
        {view, "ViewForm", "ED"},
        {folder, "FolderForm", "Dlabel"},
        {hour, "HourForm", "Image2"},
        {hour, "HourForm", "Image3"},
        {calib, "CalibForm", "ProgressBar1"},
    };
    for (const NamedControl &c : cases) {
        auto window = c.make();
        // qobject_cast yields nullptr both for a missing name and for an object that is not a
        // widget, such as a QAction. Either way the ASSERT ends the test at the first such
        // control.
        auto *widget = qobject_cast<QWidget *>(control(*window, c.name));
        ASSERT_NE(widget, nullptr) << c.window << "." << c.name;
        // isHidden reports an explicit hide. isVisible would be false for every control here,
        // because the window is never shown.
        EXPECT_TRUE(widget->isHidden()) << c.window << "." << c.name;
    }
}

struct ExpectedText {
    std::function<std::unique_ptr<QWidget>()> make;
    const char *window;
    const char *name;
    const char *text;
};

// Texts whose blanks are part of them: message box texts and captions that the language
// file replaces one for one.
TEST(FormLayout, TextsKeepTheirBlanks)
{
    const std::function<std::unique_ptr<QWidget>()> form2 = build<Ui::TForm2, QMainWindow>,
                                                    form3 = build<Ui::TForm3, QMainWindow>,
                                                    about = build<Ui::TAboutBox, QWidget>,
                                                    folder = build<Ui::TFolderForm, QWidget>,
                                                    view = build<Ui::TViewForm, QWidget>;
    // Texts are compared character for character as they stand, including leading, trailing and
    // doubled blanks and the & mnemonic marker.
    const std::vector<ExpectedText> cases = {
        {form2, "Form2", "Mlabel1", "Warning"},
        {form2, "Form2", "Mlabel2", "File exist, owerwrite?"},
        {form2, "Form2", "Mlabel11", "Do You  want close Qx4718r?"},
        {form2, "Form2", "Exit_he", "&Exit"},
        {form3, "Form3", "NewText", "New "},
        {about, "AboutBox", "ProductName", " QX4718R software Windows10/11 "},
        {about, "AboutBox", "Label1", "Ver.Hardware up to 8.06++ November  2011"},
        {folder, "FolderForm", "SaveBtn", "Save "},
        {view, "ViewForm", "Label2", " View data"},
    };
    for (const ExpectedText &c : cases) {
        auto window = c.make();
        QObject *object = control(*window, c.name);
        ASSERT_NE(object, nullptr) << c.window << "." << c.name;
        // property("text") reads labels, buttons and actions alike through Qt's property system.
        // An object without a text property gives an invalid QVariant whose string is empty, so
        // the check fails rather than crashing.
        EXPECT_EQ(object->property("text").toString().toStdString(), c.text)
            << c.window << "." << c.name;
    }
}

// The start definition travels as the index of the checked item.
TEST(FormLayout, StartConditionItemsStandInValueOrder)
{
    auto window = build<Ui::TForm3, QMainWindow>();
    const char *const items[] = {"Internal button M",        "External button",
                                 "Over limit deceleration",  "Over limit force-pressure",
                                 "Over limit dec+ext.butt.", "Over Limit f./pr.+ext.butt."};
    // The six items match radioItems("Condition", 6) in the table above. Item i must carry the
    // i-th caption, so the index sent as the start condition selects that condition.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Condition_" + std::to_string(i);
        QObject *item = control(*window, name.c_str());
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->property("text").toString().toStdString(), items[i]) << name;
    }
}

TEST(FormLayout, MainWindowActionsForViewsAndPopUps)
{
    auto window = build<Ui::TForm2, QMainWindow>();
    // Both actions toggle a view on and off, so they must be checkable.
    for (const char *name : {"Viewslope_po", "Viewresults_po"}) {
        auto *action = qobject_cast<QAction *>(control(*window, name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isCheckable()) << name;
    }
    // The pop-up menus are built from these; a menu of the bar must not hold them as well.
    for (const char *name : {"Neco1", "Measstart1", "Measend1", "Viewresults1"}) {
        auto *action = qobject_cast<QAction *>(control(*window, name));
        ASSERT_NE(action, nullptr) << name;
        // associatedObjects lists every menu, toolbar or widget the action has been added to. An
        // empty list means the action is still free for the pop-up menu alone.
        EXPECT_TRUE(action->associatedObjects().isEmpty()) << name;
    }
}

} // namespace
