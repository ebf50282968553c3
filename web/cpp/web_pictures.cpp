#include "web_pictures.h"

#include "records/text_helpers.h"

namespace xvexo::web {

int TWebPictureSet::Add(const std::string& Name, int W, int H) {
    const int Id = static_cast<int>(Entries.size());
    return Entries.try_emplace(AsciiUpper(Name), TEntry{Id, W, H}).first->second.Id;
}

std::unique_ptr<TImage> TWebPictureSet::Load(const std::string& Name) {
    const auto It = Entries.find(AsciiUpper(Name));
    if (It == Entries.end()) throw TResourceNotFound(Name);
    return std::make_unique<TWebPicture>(It->second.Id, It->second.W, It->second.H);
}

}  // namespace xvexo::web
