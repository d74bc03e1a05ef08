import type { ReactNode } from 'react';

// Placeholder until the header and footer land.
export function PageFrame({ children }: { children: ReactNode; noSidebar?: boolean }) {
  return <main className="flex-1 overflow-auto">{children}</main>;
}
