#pragma once

class GamePlaySceneUI;
class UIBase;

// The button panels a match played with automatic running and fielding keeps hidden, made on a
// match scene's UI and shown as they are in the Control state, for the tools that draw them on
// their own.
enum class HiddenButtons { Runner, Defender };

// The panel made and shown (its host), or null when it could not be made.
UIBase* ShowHiddenButtons(GamePlaySceneUI& ui, HiddenButtons which);
