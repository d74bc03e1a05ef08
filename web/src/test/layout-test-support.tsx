// Renders shell pieces as the page does: a router, the server-data cache and
// a signed-in user.

import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, render } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter, useLocation } from 'react-router';
import { useAuthStore, type User } from '@/services/session/auth-store';
import { TooltipProvider } from '@/ui/tooltip';
import { ThemeProvider } from '@/app/theme/ThemeProvider';

export const owner: User = {
  id: 'usr-owner',
  businessId: 'biz-1',
  businessName: 'Almacén Don Pepe',
  name: 'laura',
  lastName: 'giménez',
  type: 'owner',
  paths: [],
  assignedWarehouses: [],
};

export const employee = (paths: User['paths'], fields: Partial<User> = {}): User => ({
  ...owner,
  id: 'usr-employee',
  type: 'employee',
  paths,
  assignedWarehouses: ['wh-1'],
  ...fields,
});

function CurrentPath() {
  return <output data-testid="path">{useLocation().pathname}</output>;
}

export function renderInShell(ui: ReactNode, { user = owner, path = '/' }: { user?: User | null; path?: string } = {}) {
  useAuthStore.setState({ user });
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  return render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={[path]}>
        <ThemeProvider>
          <TooltipProvider>{ui}</TooltipProvider>
        </ThemeProvider>
        <CurrentPath />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

/** A window whose width crosses 768 px when the test says so. */
export function resizableWindow() {
  const listeners = new Set<() => void>();
  const query = { matches: false, addEventListener: (_: string, cb: () => void) => listeners.add(cb), removeEventListener: (_: string, cb: () => void) => listeners.delete(cb) };
  vi.stubGlobal('matchMedia', (text: string) => (text.includes('max-width') ? query : { matches: false, addEventListener() {}, removeEventListener() {} }));
  return (narrow: boolean) =>
    act(() => {
      query.matches = narrow;
      listeners.forEach((listener) => listener());
    });
}
