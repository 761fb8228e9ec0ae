#include "surec.h"
