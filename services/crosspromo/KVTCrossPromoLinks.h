#pragma once
// Links that come from the cross-promotion server reach only the platform's
// URL opener, and only with the schemes a promotion may use: a store page
// ("market:", "https:", "http:") or, for an installed app, that app's own
// scheme (letters, digits, "+", "-", "." and no scheme that reads files or
// runs script).
#include <string_view>

namespace KVT::CrossPromotion::KVTCrossPromoLinks {

bool IsStoreLink(std::string_view url);
bool IsAppLink(std::string_view url);
// False when the link is refused or nothing opened it.
bool OpenStoreLink(std::string_view url);
bool OpenAppLink(std::string_view url);

}  // namespace KVT::CrossPromotion::KVTCrossPromoLinks
