// A picture named by a catalogue: its key and its entry number (from 1) in an image list.
#pragma once

#include <string_view>

namespace tolvenar {

struct PictureRef {
    std::string_view Key;
    int Entry = 0;
};

}  // namespace tolvenar
