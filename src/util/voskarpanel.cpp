#include "voskarpanel.h"
