#pragma once

#include <memory>
#include <string>

#include <halvane/graphics/Bitmap.h>

// Decodes an X window dump (what xwd writes) of a true-colour window into a bitmap; nullptr with
// the reason in error when the data is not one.
std::unique_ptr<TBitmap> DecodeXwd(const std::string& data, std::string& error);
