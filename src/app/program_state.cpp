/*
 * Holds the one program-wide state, built on first use, and fills its printout texts with English
 * defaults.
 */
#include "app/program_state.h"

namespace qx {

TProgramState &ProgramState()
{
    static TProgramState state;
    return state;
}

void SetDefaultProgramTexts(TProgramState &state)
{
    static const char *const texts[] = {
        "Time and Date",
        "Graf of deceleration",
        "Graf of deceleration thick, graf of force or pressure thin",
        "Results of measure",
        "Maximal deceleration",
        "Position of maximal deceleration",
        "Medium deceleration",
        "Maximal force",
        "Positon of maximal force",
        "Medium force",
        "Maximal pressure",
        "Position of maximal pressure",
        "Medium pressure",
        "Begin of medium computing",
        "End of medium computing",
        "Hydraulic pressure",
        "Weight",
        "Slope",
    };
    // Only the first 18 of the ProgramTextCount entries are set here; the rest keep what they
    // held, which is empty in a fresh state.
    for (int i = 0; i < 18; ++i)
        state.ProgramTexts[static_cast<std::size_t>(i)] = texts[i];
}

} // namespace qx
