import type { ReactNode } from 'react';

// Placeholder until the sidebar layout lands: the guard frames every page in it.
export function AppLayout({ children }: { children: ReactNode }) {
  return <div className="flex h-screen">{children}</div>;
}
