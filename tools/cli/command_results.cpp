#include "commands.h"
#include "record_session.h"

#include "display/results_texts.h"

#include <map>

namespace qxcli {

int RunResults(const TCliCall &call)
{
    TRecordOptions options;
    TRecordSession session;
    if (const int code = OpenRecord(call, options, session))
        return code;
    // A label the draw does not write keeps its empty design text.
    std::map<QString, QString> labels;
    for (const auto &[name, text] :
         qx::ResultsTextsForDraw(session.Record(), session.Draw, options.Slope))
        labels[QString::fromLatin1(name)] = text;
    for (const char *name : qx::ResultValueLabels)
        call.Out << name << '\t' << labels[QString::fromLatin1(name)] << '\n';
    return 0;
}

} // namespace qxcli
