// What the guarded pages add around their screen: the sidebar, the header
// (with the bell, the cash desk and the command palette) and the footer. One
// chunk, loaded by lazy-shell.tsx.

export { HeaderFrame } from './HeaderFrame';
export { SidebarLayout } from './SidebarLayout';
