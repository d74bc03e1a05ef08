import { ChevronRight } from 'lucide-react';
import { Link } from 'react-router';
import { accountsText, useMercadoLibreStatus, useMercadoPagoStatus } from '@/services/integrations/integration-status';
import { Badge } from '@/ui/badge';
import { destinations } from '@/lib/destinations';

export function IntegrationCards() {
  const mercadoPago = useMercadoPagoStatus();
  const mercadoLibre = useMercadoLibreStatus();
  const mpConnected = mercadoPago.data?.connected === true;
  const mlConnected = mercadoLibre.data?.connected === true;
  // A status not read (still reading, or failed) shows no badge: "No conectado" would be a guess.
  return (
    <div className="grid gap-3 md:grid-cols-2">
      <Card to={destinations.configuracionIntegracionesMercadoPago.href()} title="Mercado Pago" connected={mercadoPago.data ? mpConnected : undefined} text={mpConnected ? accountsText(mercadoPago.data?.accountsCount ?? 0) : 'Procesá pagos con QR, Point y transferencias'} />
      <Card to={destinations.configuracionIntegracionesMercadoLibre.href()} title="Mercado Libre" connected={mercadoLibre.data ? mlConnected : undefined} text={mlConnected ? 'Cuenta conectada' : 'Publicá y gestioná tus productos en Mercado Libre'} />
    </div>
  );
}

function Card({ to, title, connected, text }: { to: string; title: string; connected: boolean | undefined; text: string }) {
  return (
    <Link to={to} className="flex items-center justify-between gap-3 rounded-lg border border-slate-200 p-4 hover:bg-slate-50 dark:border-slate-800 dark:hover:bg-slate-900" data-testid={`integration-${title}`}>
      <div>
        <div className="flex items-center gap-2">
          <span className="font-medium">{title}</span>
          {connected !== undefined && <Badge variant={connected ? 'success' : 'secondary'}>{connected ? 'Conectado' : 'No conectado'}</Badge>}
        </div>
        <p className="mt-1 text-sm text-slate-500">{text}</p>
      </div>
      <ChevronRight className="h-4 w-4 text-slate-400" aria-hidden />
    </Link>
  );
}
