// What the program sets up on its application object before start-up: the window icon, the
// hand pointers of the link controls, and the size of the picture cache.
#pragma once

namespace tolvenar {

void SetUpApplication();

}  // namespace tolvenar
