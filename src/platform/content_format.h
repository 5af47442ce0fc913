// The byte layout of a content file holding one text: a stream header, one string record and the end
// record, the layout that stored files of earlier versions of the game use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sixfold {

std::string SerializeContentText(std::string_view text);
// None unless the bytes are exactly the three records, with the string's length matching the file.
std::optional<std::string> DeserializeContentText(std::string_view bytes);

}  // namespace sixfold
