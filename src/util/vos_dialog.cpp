#include "vos_dialog.h"
