#include "bildirim.h"
