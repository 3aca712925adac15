/*
 * Builds the fixed table of English captions the program sets itself. Each entry pairs a
 * TTextTarget with its text and covers buttons of the main and setup windows, the setup radio
 * items, the about box, the calibration window, the export options and the primary-data grid
 * heading. Build runs once, on the first call to OwnCaptions, which keeps the vector in a
 * function-local static, and later calls return that same vector. WindowTitleSuffixes has sixteen
 * entries, as many as WindowClasses.
 */
#include "app/own_captions.h"

namespace qx {
namespace {

TOwnCaption Caption(const char *window, const char *control, const char *english)
{
    // Row and Column keep their default of 0 from TTextTarget, which fits a plain caption.
    return {{QLatin1String(window), QLatin1String(control), TTextProperty::Caption},
            QString::fromUtf8(english)};
}
TOwnCaption Item(const char *window, const char *group, int index, const char *english)
{
    // The index becomes Row. Holder then looks for the button "<group>_<index>", for example
    // "Light_0" for OFF.
    return {{QLatin1String(window), QLatin1String(group), TTextProperty::Item, index},
            QString::fromUtf8(english)};
}
TOwnCaption Heading(const char *window, const char *grid, int column, const char *english)
{
    // A heading is row 0 of the given column. Column 3 of the calibration grid, for example,
    // targets "Description" at cell 0,3.
    return {{QLatin1String(window), QLatin1String(grid), TTextProperty::Cell, 0, column},
            QString::fromUtf8(english)};
}

std::vector<TOwnCaption> Build()
{
    // Entries are pushed in the order of the tables below, and that order is what OwnCaptions
    // returns.
    std::vector<TOwnCaption> all;
    const std::pair<const char *, const char *> mainButtons[] = {
        {"BitBtn5", "New"},      {"BitBtn6", "Open"},     {"BitBtn8", "Save"},
        {"BitBtn4", "Print"},    {"BitBtn10", "Printer"}, {"BitBtn11", "New n."},
        {"BitBtn12", "Read n."}, {"BitBtn13", "Save n."}, {"BitBtn1", "Setup"},
        {"BitBtn2", "View"},     {"BitBtn9", "COM"},      {"BitBtn3", "Test"},
        {"Calib", "Calib"},      {"BitBtn7", "About"},    {"BitBtn14", "Start"},
        {"BitBtn15", "End"},     {"BitBtn16", "3D"},
    };
    for (const auto &[control, english] : mainButtons)
        all.push_back(Caption("TForm2", control, english));

    const std::pair<const char *, const char *> setupButtons[] = {
        {"BitBtn2", "Read setup"}, {"BitBtn3", "Write setup"}, {"BitBtn4", "Read"},
        {"BitBtn10", "Write"},     {"BitBtn9", "COM"},         {"Calib", "Calib"},
        {"BitBtn7", "About"},
    };
    for (const auto &[control, english] : setupButtons)
        all.push_back(Caption("TForm3", control, english));
    // Each of the two groups gets item 0 "OFF" and item 1 "ON", four entries in all.
    for (const char *group : {"Light", "Beep"}) {
        all.push_back(Item("TForm3", group, 0, "OFF"));
        all.push_back(Item("TForm3", group, 1, "ON"));
    }

    all.push_back(Caption("TAboutBox", "Version", "January 2026"));
    all.push_back(Caption("TAboutBox", "Label1", "Ver.Hardware up to 8.06++ November  2011"));
    all.push_back(Caption("TAboutBox", "Label2", "Ver.Hardware up to 9.02++ February 2026"));

    all.push_back(Caption("TCalibForm", "Print_pi", "Print"));
    all.push_back(Caption("TCalibForm", "Return_pi", "Return"));
    const char *const calibHeadings[] = {"No",          "EE addr", "Bank No",
                                         "Description", "Value",   "Check"};
    // The bound of 6 matches the six names in calibHeadings.
    for (int column = 0; column < 6; ++column)
        all.push_back(Heading("TCalibForm", "TBS", column, calibHeadings[column]));
    all.push_back(Caption("TCalibForm", "GBox3", "Check"));
    // The check boxes: CHB<kind><bank>, bank 4 being "all three banks equal".
    const std::pair<const char *, const char *> calibBoxes[] = {
        {"CHB91", "Menu bank #1"},       {"CHB92", "Menu bank #2"},
        {"CHB93", "Menu bank #3"},       {"CHB94", "Bank #1=#2=#3"},
        {"CHB81", "Text bank #1"},       {"CHB82", "Text bank #2"},
        {"CHB83", "Text bank #3"},       {"CHB84", "Bank #1=#2=#3"},
        {"CHB11", "Decel. bank #1"},     {"CHB12", "Decel. bank #2"},
        {"CHB13", "Decel. bank #3"},     {"CHB14", "Bank #1=#2=#3"},
        {"CHB21", "Force bank #1"},      {"CHB22", "Force bank #2"},
        {"CHB23", "Force bank #3"},      {"CHB24", "Bank #1=#2=#3"},
        {"CHB31", "Pressure bank #1"},   {"CHB32", "Pressure bank #2"},
        {"CHB33", "Pressure bank #3"},   {"CHB34", "Bank #1=#2=#3"},
        {"CHB71", "Bat bank #1"},        {"CHB72", "Bat bank #2"},
        {"CHB73", "Bat bank #3"},        {"CHB74", "Bank #1=#2=#3"},
        {"CHB41", "H.Pressure bank #1"}, {"CHB42", "H.Pressure bank #2"},
        {"CHB43", "H.Pressure bank #3"}, {"CHB44", "Bank #1=#2=#3"},
        {"CHB51", "V.Force bank #1"},    {"CHB52", "V.Force bank #2"},
        {"CHB53", "V.Force bank #3"},    {"CHB54", "Bank #1=#2=#3"},
    };
    for (const auto &[control, english] : calibBoxes)
        all.push_back(Caption("TCalibForm", control, english));

    // Both windows get the same three captions, under the same control names.
    for (const char *window : {"TViewForm", "TTableForm"}) {
        all.push_back(Caption(window, "EUFormat", "EU Format"));
        all.push_back(Caption(window, "RadioButton1", "Semicolon"));
        all.push_back(Caption(window, "RadioButton2", "Tab HT"));
    }
    all.push_back(Heading("TPrimForm", "TBS", 0, "No."));
    return all;
}

} // namespace

const std::array<const char *, 16> WindowTitleSuffixes = {
    "",
    "",
    "",
    " About",
    " View",
    " Calib",
    " COM",
    "",
    " Preview",
    " Table",
    " Read",
    " Calibration data",
    " Default directory",
    "",
    "",
    " Primary data",
};

const std::vector<TOwnCaption> &OwnCaptions()
{
    // A function-local static is built once, on first use, in a thread-safe way, and then lives to
    // the end of the program.
    static const std::vector<TOwnCaption> all = Build();
    return all;
}

} // namespace qx
