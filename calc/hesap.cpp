#include "hesap.h"
