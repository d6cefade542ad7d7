#include "play/vpCHintLocater.h"

vpCHintLocater::vpCHintLocater(vpCGUI* display, vpCEntityManager* owner) : m_gui(display), m_manager(owner) {}
vpCHintLocater::~vpCHintLocater() = default;

bool vpCHintLocater::Locate(vpCWindow*) { return false; }
void vpCHintLocater::Update(int) {}
void vpCHintLocater::ResetTrail() {}
