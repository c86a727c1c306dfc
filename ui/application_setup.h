// What the program sets up on its application object before start-up: the window icon, the
// hand pointers of the link controls, the size of the picture cache and the quiet page opener.
#pragma once

namespace tolvenar {

void SetUpApplication();

}  // namespace tolvenar
