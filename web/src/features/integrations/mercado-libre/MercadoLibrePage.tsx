// "/configuracion/integraciones/mercado-libre": the connection's status,
// "Conectar" through the web site's OAuth page and "Desconectar".

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { disconnectMercadoLibre } from '@/services/integrations/mercado-libre-disconnect';
import { unknownStatusText, useMercadoLibreStatus } from '@/services/integrations/integration-status';
import { useBusinessId } from '@/services/session/auth-store';
import { ReadFailure } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { LoadingButton } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { Skeleton } from '@/ui/feedback';
import { Panel } from '@/ui/panel';
import { failureSentence, failureText } from '@/lib/errors/error-text';
import { toast } from '@/lib/toast/toast-queue';
import { useOAuthConnect } from '../use-oauth-connect';
import { destinations } from '@/lib/destinations';

const provider = 'mercadolibre';
const providerName = 'Mercado Libre';

export function MercadoLibrePage() {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const businessId = useBusinessId() ?? '';
  const status = useMercadoLibreStatus();
  const { handleConnect } = useOAuthConnect(provider, businessId);
  const [asking, setAsking] = useState(false);
  const [busy, setBusy] = useState(false);
  const connected = status.data?.connected === true;

  async function connect() {
    setBusy(true);
    try {
      await handleConnect();
    } finally {
      setBusy(false);
    }
  }

  async function disconnect() {
    setBusy(true);
    try {
      await disconnectMercadoLibre(navigate);
      toast({ title: 'Desconexión exitosa', description: `${providerName} desconectado exitosamente`, variant: 'success' });
      setAsking(false);
    } catch (error) {
      console.error('Mercado Libre disconnect failed:', error);
      toast({ title: 'Error', description: failureSentence(`Ocurrió un error al desconectar ${providerName}`, error), variant: 'destructive' });
    } finally {
      await queryClient.invalidateQueries({ queryKey: ['integrations'] });
      await queryClient.invalidateQueries({ queryKey: ['business-config'] });
      setBusy(false);
    }
  }

  return (
    <div className="mx-auto max-w-3xl">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Configuración', path: destinations.configuracion.href() }, { name: 'Mercado Libre', path: destinations.configuracionIntegracionesMercadoLibre.href() }]} />
      <PageHeader title="Mercado Libre" />
      <Panel
        title="Mercado Libre"
        description="Conecta con Mercado Libre para publicar y gestionar tus productos"
        actions={status.isPending ? <Skeleton className="h-5 w-24" /> : status.isError ? undefined : <Badge variant={connected ? 'success' : 'secondary'} data-testid="ml-status">{connected ? 'Conectado' : 'No conectado'}</Badge>}
      >
        {status.isPending ? (
          <Skeleton className="h-9 w-32" />
        ) : status.isError ? (
          <ReadFailure read={status} title="Error" message={failureText(status.error, unknownStatusText)} />
        ) : connected ? (
          <LoadingButton variant="destructive" loading={busy} onClick={() => setAsking(true)}>
            Desconectar
          </LoadingButton>
        ) : (
          <LoadingButton loading={busy} onClick={() => void connect()}>
            Conectar
          </LoadingButton>
        )}
      </Panel>
      <ConfirmDialog
        open={asking}
        onOpenChange={(open) => !busy && setAsking(open)}
        title="¿Estás seguro?"
        description={`Se desconectará la integración con ${providerName}. Deberás volver a autorizarla si deseas reconectarla.`}
        confirmText="Desconectar"
        confirmVariant="destructive"
        loading={busy}
        onConfirm={() => void disconnect()}
      />
    </div>
  );
}
