// How the mailbox reads the server's mail fields: the kind letter and title of a title field, the
// attachment text, and the address of a mail's link.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sixfold {

enum class MailKind { ITEM = 0, MSG = 1, VISIT = 2 };

// "m:Hello" MSG, "v:..." VISIT, "i:..." and anything else ITEM.
MailKind KindOfTitleField(std::string_view field);
// The text between the first and the second ":", or the whole field without one.
std::string TitleOfField(std::string_view field);
// True when the field leads with a known kind letter.
bool HasKindLetter(std::string_view field);

// Entries "key:value" joined by ","; line breaks, blanks around entries and empty entries are ignored, and of
// several entries with one key the first counts. The order is the text's.
std::vector<std::pair<std::string, std::string>> ParseAttachments(std::string_view text);

// True when the attachment text names goods the mailbox grants: gold, gem, heart or an item id.
bool HoldsGoods(std::string_view attach);

// The address a mail's link opens: "http://" before a bare host and path; an address that names its scheme
// opens only as http or https. None for anything else.
std::optional<std::string> MailLinkAddress(std::string_view value);

}  // namespace sixfold
