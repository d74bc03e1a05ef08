// "Entrega de cheques": a cheque in possession handed to someone outside the
// system, with a name and, when given, an e-mail and a phone.

import { zodResolver } from '@hookform/resolvers/zod';
import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useForm } from 'react-hook-form';
import { z } from 'zod';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { handOverCheque, type HandOverBody, type TreasuryCheque } from '@/services/treasury/cheque-register';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { handOverMailPattern } from '../logic/cheque-filters';
import { failureSentence } from '@/lib/errors/error-text';

const schema = z.object({
  name: z.string().trim().min(1, 'El nombre es requerido'),
  mail: z.string().trim().refine((mail) => mail === '' || handOverMailPattern.test(mail), 'El correo electrónico no es válido'),
  phone: z.string().trim(),
});
type Values = z.infer<typeof schema>;
const empty: Values = { name: '', mail: '', phone: '' };

/** The body: the name, and the e-mail and phone only when given. */
export function handOverBody(values: Values): HandOverBody {
  const body: HandOverBody = { name: values.name.trim() };
  if (values.mail.trim()) body.mail = values.mail.trim();
  if (values.phone.trim()) body.phone = values.phone.trim();
  return body;
}

export function HandOverDialog({ cheque, onClose }: { cheque: TreasuryCheque; onClose: () => void }) {
  const queryClient = useQueryClient();
  const form = useForm<Values>({ resolver: zodResolver(schema), defaultValues: empty, mode: 'onTouched' });
  const mutation = useMutation({
    mutationFn: (body: HandOverBody) => handOverCheque(cheque.id, body),
    onSuccess: async () => {
      toast({ title: 'Cheque entregado', description: 'El cheque fue entregado correctamente.', variant: 'success', duration: 5000 });
      form.reset(empty);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.checks] });
      onClose();
    },
    onError: (error) => toast({ title: 'Error', description: failureSentence('Ocurrió un error al entregar el cheque. Por favor, intenta nuevamente.', error), variant: 'destructive', duration: 5000 }),
  });
  const send = useSingleFlight((body: HandOverBody) => mutation.mutateAsync(body));
  const values = form.watch();
  const ready = schema.safeParse(values).success;
  const errorOf = (field: keyof Values) => (form.formState.errors[field]?.message ? [form.formState.errors[field]?.message as string] : []);
  return (
    <Modal open onOpenChange={(open) => !open && !mutation.isPending && onClose()} title="Entrega de cheques">
      <form className="grid w-[min(28rem,90vw)] gap-3" noValidate onSubmit={form.handleSubmit((valid) => void send(handOverBody(valid)))}>
        <p className="text-sm font-medium">Información del destinatario del cheque:</p>
        <Input id="hand-over-name" label="Nombre" required squared errors={errorOf('name')} {...form.register('name')} />
        <Input id="hand-over-mail" label="Correo electrónico" squared errors={errorOf('mail')} {...form.register('mail')} />
        <Input id="hand-over-phone" label="Teléfono" squared {...form.register('phone')} />
        <DialogFooter>
          <Button type="button" variant="outline" onClick={onClose} disabled={mutation.isPending}>
            Cancelar
          </Button>
          <LoadingButton type="submit" loading={mutation.isPending} disabled={!ready}>
            Marcar como entregado
          </LoadingButton>
        </DialogFooter>
      </form>
    </Modal>
  );
}
