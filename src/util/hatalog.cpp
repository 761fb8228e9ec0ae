#include "hatalog.h"
