// File paths between Qt's strings and the rules' paths: the one place they
// are converted, in the encoding of the system's file names.
#pragma once

#include <QString>

#include <filesystem>

namespace numorika {

std::filesystem::path toPath(const QString& path);
QString toQString(const std::filesystem::path& path);

}  // namespace numorika
