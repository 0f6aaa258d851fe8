/*
 * Defines the two shared design pointers, both null until assigned.
 */
#include "model/CurrentDesign.h"

Design* CurrentDesign = nullptr;
Design* CatalogDesign = nullptr;
