// Test builds only: the layout around a sample page, for the signed-in user
// the end-to-end test stored under "user" in the settings store.

import { BarChart3, DollarSign, ShoppingCart, Users } from 'lucide-react';
import { useEffect } from 'react';
import { useShowData } from '@/lib/stores/show-data';
import { openSettingsStore } from '@/platform/settings-store';
import { useAuthStore, useUser, type User } from '@/services/session/auth-store';
import { FigureCard } from '@/ui/cards';
import { PageHeader } from '@/ui/dialogs';
import { ThemeProvider } from '@/app/theme/ThemeProvider';
import { AppLayout } from '../AppLayout';
import { PageFrame } from '../PageFrame';

// The root's router and query client hold it, as they hold every screen.
export function LayoutHarness() {
  const user = useUser();
  useEffect(() => {
    void openSettingsStore()
      .then((store) => store.get<User>('user'))
      .then((stored) => stored && useAuthStore.getState().loginSuccess(stored));
  }, []);
  if (!user) return <p className="p-6 text-sm text-slate-500">Esperando la sesión…</p>;
  return (
    <div className="h-screen overflow-hidden">
      <ThemeProvider>
        <AppLayout>
          <PageFrame>
            <SamplePage />
          </PageFrame>
        </AppLayout>
      </ThemeProvider>
    </div>
  );
}

function SamplePage() {
  const hidden = !useShowData();
  const figures = [
    { title: 'Ventas del mes', value: '$ 1.284.500,00', description: '+12,4% que el mes pasado', trend: 'up' as const, icon: <DollarSign className="h-4 w-4" /> },
    { title: 'Órdenes', value: '342', description: '+18 esta semana', trend: 'up' as const, icon: <ShoppingCart className="h-4 w-4" /> },
    { title: 'Clientes nuevos', value: '27', description: '-3 que el mes pasado', trend: 'down' as const, icon: <Users className="h-4 w-4" /> },
    { title: 'Margen neto', value: '31,8%', description: 'Sin cambios', trend: 'neutral' as const, icon: <BarChart3 className="h-4 w-4" /> },
  ];
  return (
    <div data-testid="layout-sample">
      <PageHeader title="Inicio" subtitle="Resumen de tu negocio" />
      <div className="grid gap-4 sm:grid-cols-2 xl:grid-cols-4">
        {figures.map((figure) => (
          <FigureCard key={figure.title} {...figure} hidden={hidden} />
        ))}
      </div>
    </div>
  );
}
