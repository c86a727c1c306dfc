# Tests of the Windows program under Wine (registered from CMakeLists.txt on Windows builds).
