/*
 * Defines the two shared design pointers, null until assigned elsewhere.
 */
#include "model/Current.h"

TPap* CurrentDesign = nullptr;
TPap* CatalogDesign = nullptr;
