// Compiled with the include path of one layer (the tests
// layers_compiler_refuses_*): a header of the layer itself is found, one of a
// layer it does not build on is not.
#include ORBIDATE_OWN_HEADER
#include ORBIDATE_FOREIGN_HEADER
