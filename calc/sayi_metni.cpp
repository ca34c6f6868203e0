#include "sayi_metni.h"
