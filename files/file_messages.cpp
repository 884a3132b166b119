#include "files/file_messages.h"

#include "base/string_table.h"
#include "files/file_io.h"

#include <string>
#include <utility>

namespace files {

void LoadFileMessageTexts() {
    FileMessageTexts texts;
    const std::pair<std::string*, int> ids[] = {
        {&texts.cannotOpen, 5680}, {&texts.cannotRead, 5681},       {&texts.cannotWrite, 5682},
        {&texts.isFolder, 5683},   {&texts.tooLarge, 5684},         {&texts.noFileName, 5685},
        {&texts.noFolder, 5686},   {&texts.notRegular, 5687},       {&texts.readOnly, 5688},
        {&texts.noSuchFile, 5691}, {&texts.permissionDenied, 5692}, {&texts.diskFull, 5693}};
    for (const auto& [text, id] : ids) {
        const std::string loaded = base::loadString(id);
        if (!loaded.empty()) {
            *text = loaded;
        }
    }
    SetFileMessageTexts(texts);
}

}  // namespace files
