// The sidebar frame around every guarded page; its code comes with the
// shell's chunk (lazy-shell.tsx).

import type { ReactNode } from 'react';
import { WithShell } from './lazy-shell';

export function AppLayout({ children }: { children: ReactNode }) {
  return <WithShell render={({ SidebarLayout }) => <SidebarLayout>{children}</SidebarLayout>} />;
}
