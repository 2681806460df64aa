#pragma once

/// Draws one of the costumes that the member lacks, of which there must be one. The result is the type for
/// Sp_A_MorvaneBuy: a costume, or kEveryCostume in place of the last ordinary one.
int drawCostume();
