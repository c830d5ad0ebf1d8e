// Groups, wrong on some inputs: the reference's single pass without the padded-group
// case, so a prefix whose largest requirement exceeds its length records nothing and
// answers can come out below the true ones, never above.
#include "checked_io.hpp"
#include "single_pass.hpp"

int main() { return single_pass_main<false>(); }
