// The maker's hosts as the link tests expect them, written out here rather than taken from the
// build settings, so that a wrong host in the build fails those tests. A build made for other
// hosts (TOLVENAR_*_SITE_HOST) changes these lines with them.
#pragma once

#define TEST_MAIN_SITE_HOST "www.orlenta.net"
#define TEST_HELP_SITE_HOST "help.orlenta.net"
#define TEST_PRODUCT_SITE_HOST "www.tolvenar.com"
