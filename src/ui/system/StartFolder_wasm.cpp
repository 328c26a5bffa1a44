#include "ui/system/StartFolder.h"

#include "ui/system/WebStorage.h"

namespace mirubena::StartFolder {

// In the browser the data file always lives in the program's stored folder.
MenuFolder menuFolder()
{
    return {QString::fromLatin1(WebStorage::Folder), false};
}

} // namespace mirubena::StartFolder
