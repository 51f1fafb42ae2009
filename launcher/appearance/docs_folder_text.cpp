/*
 * Turns a failed storability check of a folder into the message for it.
 */
#include "launcher/appearance/docs_folder_text.h"

#include "common/onevalue/one_value.h"

namespace launcher {

std::optional<QString> DocsFolderProblem(const QString& folder) {
    const auto problem = onevalue::CheckStorable(folder);
    if (!problem)
        return std::nullopt;
    // Any problem other than a double quote gets the code page message.
    return *problem == onevalue::ValueProblem::DoubleQuote ? DocsFolderDoubleQuoteMessage
                                                           : DocsFolderNotInCodePageMessage;
}

}  // namespace launcher
