/*
 * Draws the cards and a save's details under the same title; each of the four dialogs sets the
 * modal back to None when drawn.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawCardsPage() { drawPageTitle("Saves", ""); }

void App::drawSaveDetailsPage() { drawPageTitle("Saves", ""); }

void App::drawRenameDialog() { modal = Modal::None; }

void App::drawGarageChangeConfirm() { modal = Modal::None; }

void App::drawGarageChangeResult() { modal = Modal::None; }

void App::drawGarageCutOffDialog() { modal = Modal::None; }

}  // namespace zrvstock
