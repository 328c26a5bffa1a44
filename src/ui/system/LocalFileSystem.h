#pragma once

#include "core/chooser/ChooserFileSystem.h"

namespace mirubena {

// The real file system of this machine.
class LocalFileSystem : public ChooserFileSystem
{
public:
    QList<Drive> drives() const override;
    QString currentDirectory() const override;
    std::optional<Listing> list(const QString &directory) const override;
};

} // namespace mirubena
