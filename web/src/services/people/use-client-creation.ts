// "Crear cliente nuevo" of the sale screens: the creation call, then the new
// client read back (by the answer's id) so the sale takes the whole record
// with its addresses.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { codeAsItComes } from '@/lib/errors/error-text';
import { failureLine } from '@/lib/errors/failure-sentence';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '../graphql/query-params';
import { fetchGraphql, graphqlCallArgs, rowsOf } from '../graphql/use-graphql-list';
import { buyerSelection, type Buyer } from './buyer';
import { createClient } from './client-calls';
import type { ClientFormValues } from './client-form';
import { buyerListOperators } from './use-buyers';
import { useBusinessId } from '../session/auth-store';
import { createdClientMissing, findCreatedClient } from './created-client';

const creationLead = 'Ocurrió un error al crear el cliente';
const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export function useClientCreation(onCreated: (buyer: Buyer) => void) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const businessId = useBusinessId() ?? '';
  const [sending, setSending] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);

  const readOne = async (field: 'id' | 'email', value: string) => {
    const read = { queryName: 'getBuyers', tableName: 'people_buyers', fields: buyerSelection, hasBusiness: false, hasPagination: true, operators: [...buyerListOperators, ...whereBoth(field, '_eq', `$${field}`, value, 'String')] };
    return rowsOf<Buyer>(await fetchGraphql(graphqlCallArgs(read, businessId, 1, 0), navigate), 'people_buyers')[0];
  };

  const attempt = async (values: ClientFormValues): Promise<boolean> => {
    setSending(true);
    setFailure(null);
    try {
      let answer: unknown;
      try {
        answer = await createClient(values, businessId);
      } catch (error) {
        setFailure(failureLine(creationLead, codeAsItComes(error), ''));
        return false;
      }
      await queryClient.invalidateQueries({ queryKey: [queryKeys.buyers] });
      try {
        const buyer = await findCreatedClient({ answer, typedEmail: values.email, byId: (id) => readOne('id', id), byEmail: (email) => readOne('email', email), wait });
        onCreated(buyer);
        return true;
      } catch {
        setFailure(failureLine(creationLead, createdClientMissing, ''));
        return false;
      }
    } finally {
      setSending(false);
    }
  };

  // The flag only shows the wait: it reaches the handler a render late, so a
  // second press right after the first would create the client twice.
  const create = useSingleFlight(async (values: ClientFormValues) => {
    if (!(await attempt(values))) throw new Error('not created');
  });

  return { create, sending, failure, clearFailure: () => setFailure(null) };
}
