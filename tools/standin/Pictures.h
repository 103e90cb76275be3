#pragma once

#include <string>

namespace standin {

/// A round badge as a PNG file. The seed decides its colour and its pattern.
std::string logoPicture(const std::string& seed);
/// A head and shoulders as a PNG file.
std::string portraitPicture(const std::string& seed);

}  // namespace standin
