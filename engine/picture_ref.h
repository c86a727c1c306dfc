// A picture named by a catalogue: its key, the file name under which its image list keeps it.
#pragma once

#include <string_view>

namespace tolvenar {

struct PictureRef {
    std::string_view Key;
};

}  // namespace tolvenar
