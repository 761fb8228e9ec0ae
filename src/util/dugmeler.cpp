#include "dugmeler.h"
