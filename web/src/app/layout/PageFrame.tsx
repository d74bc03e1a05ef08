// Header, scrolling content, the assistant on wide windows and the footer
// line; the code comes with the shell's chunk (lazy-shell.tsx).

import type { ReactNode } from 'react';
import { WithShell } from './lazy-shell';

export function PageFrame(props: { children: ReactNode; noSidebar?: boolean }) {
  return <WithShell render={({ HeaderFrame }) => <HeaderFrame {...props} />} />;
}
