#include "StateFile.h"

#include <QCoreApplication>

namespace quorvane {

QString programFolderPath()
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString stateFilePath(const QString &programFolder)
{
    return programFolder + QStringLiteral("xKelt9.txt");
}

// Placeholders until the file format is written.
CalculatorGrid readStateFile(const QString &, const CalculatorGrid &grid) { return grid; }
std::optional<QString> writeStateFile(const QString &, const CalculatorGrid &) { return std::nullopt; }

} // namespace quorvane
